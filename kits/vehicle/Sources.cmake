# Sources of kits/vehicle
