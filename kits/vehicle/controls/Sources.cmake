# Sources of kits/vehicle/controls
